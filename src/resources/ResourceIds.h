#pragma once

// The numbers by which the code looks up its texts, dialogs, menus and images in the
// resources (resources/svenska.lexres and the language modules), each named once.
// Dialog controls are numbered in their windows; a control that the core reads too
// is named here.

namespace lexicor::strings {

// Language modules.
inline constexpr int kVersionTag = 1;
inline constexpr int kLanguageName = 2;
inline constexpr int kLanguageCode = 3;
inline constexpr int kModuleChooserTitle = 63506;
inline constexpr int kModuleChooserQuestion = 63507;
inline constexpr int kModuleChooserSelected = 63508;
inline constexpr int kModuleChooserInvalid = 63511;
inline constexpr int kModuleChooserNextStart = 63211;
inline constexpr int kModuleFailed = 63512;

// The program and its main window.
inline constexpr int kApplicationName = 57344;
inline constexpr int kIdleMessage = 57345;
inline constexpr int kCapsLockIndicator = 59137;
inline constexpr int kNumLockIndicator = 59138;
inline constexpr int kScrollLockIndicator = 59139;
inline constexpr int kHelpFile = 60003;
inline constexpr int kHelpFailed = 60010;
inline constexpr int kFirstRunQuestion = 60011;
inline constexpr int kToolBarCaption = 61140;
inline constexpr int kSeveralFilesDropped = 61024;

// The about box.
inline constexpr int kWebAddress = 60000;
inline constexpr int kMailAddress = 60001;
inline constexpr int kTranslatorAddress = 60002;
inline constexpr int kCredits = 60004;

// Defaults of the settings and of a new glossary.
inline constexpr int kDefaultLanguage1 = 61000;
inline constexpr int kDefaultLanguage2 = 61001;
inline constexpr int kStandardFilename = 61017;
inline constexpr int kStandardComments = 61018;
inline constexpr int kAsteriskReplacement = 62601;

// The settings file.
inline constexpr int kSettingsSetAside = 63410;
inline constexpr int kSettingsPartlyRead = 63411;

// The copy of unsaved changes kept for a program that does not end normally.
inline constexpr int kRecoveryQuestion = 63420;
inline constexpr int kRecoveryFailed = 63421;

// Glossary files.
inline constexpr int kOpenFilter = 61010;
inline constexpr int kSaveFilter = 61011;
inline constexpr int kDefaultExtension = 61012;
inline constexpr int kSaveFailed = 61014;
inline constexpr int kOpenFailed = 61025;
inline constexpr int kAddressFailed = 61027;
inline constexpr int kNoSuchFolder = 61028;
inline constexpr int kReadAsText = 61026;
inline constexpr int kNewerVersion = 61029;
inline constexpr int kMoreLanguages = 61032;
inline constexpr int kOpenTitle = 61440;
inline constexpr int kSaveAsTitle = 61441;
inline constexpr int kUntitled = 61443;
inline constexpr int kSaveCopyTitle = 61444;
inline constexpr int kAskToSave = 61450;
inline constexpr int kMailFailed = 61451;

// The word list view and its commands.
inline constexpr int kAddText = 61002;
inline constexpr int kChangeText = 61003;
inline constexpr int kQuizDuplicatesQuestion = 61005;
inline constexpr int kDuplicateQuestion = 61006;
inline constexpr int kDeleteQuestion = 61007;
inline constexpr int kPairQuestion = 61008;
inline constexpr int kNoDuplicates = 61009;
inline constexpr int kAllChecked = 61020;
inline constexpr int kNoMatch = 61022;
inline constexpr int kSynonymQuestion = 61023;
inline constexpr int kMergeAllQuestion = 61030;
inline constexpr int kMergedReport = 61031;
inline constexpr int kNumberHeader = 61040;
inline constexpr int kNoteHeader = 61041;
inline constexpr int kNewEntryText = 61042;
inline constexpr int kEntryStatus = 61101;
inline constexpr int kSelectionStatus = 61102;
inline constexpr int kPastedStatus = 61103;
inline constexpr int kNothingPastedStatus = 61104;
inline constexpr int kInsertionStatus = 61105;
inline constexpr int kSummaryStatus = 61106;
inline constexpr int kFindColumnItems = 62550;
inline constexpr int kFindFlagItems = 62551;
inline constexpr int kFindDirectionItems = 62552;

// Property pages.
inline constexpr int kNotANumber = 61712;
inline constexpr int kOutOfRange = 61714;
inline constexpr int kCancel = 62800;
inline constexpr int kClose = 62801;
inline constexpr int kOk = 63510;

// The settings sheet.
inline constexpr int kAssociateQuestion = 63202;
inline constexpr int kResetQuestion = 63203;
inline constexpr int kAssociated = 63204;
inline constexpr int kAssociationFailed = 63205;
inline constexpr int kSettingsTitle = 63400;
inline constexpr int kDockLines = 63401;
inline constexpr int kFontTooLarge = 63402;

// The glossary's properties.
inline constexpr int kDocumentPropertiesTitle = 63600;
inline constexpr int kNoExampleEntries = 63601;

// Importing glossary files into a list.
inline constexpr int kImportDone = 62000;
inline constexpr int kImportFileColumn = 62010;
inline constexpr int kImportImportedColumn = 62011;
inline constexpr int kImportIgnoredColumn = 62012;
inline constexpr int kImportLanguageChoices = 62020;

// Searching for glossary files.
inline constexpr int kSearchFolderTitle = 62501;
inline constexpr int kSearchStatus = 62502;
inline constexpr int kSearchCount = 62503;
inline constexpr int kSearchAddedNotice = 62504;
inline constexpr int kSearchImportCaption = 62505;
inline constexpr int kSearchPatterns = 62510;
inline constexpr int kSearchColumnTitles = 62520; // .. 62527

// The character palette.
inline constexpr int kPaletteCharacterColumn = 63300;
inline constexpr int kPaletteAddRow = 63301;
inline constexpr int kPaletteSetNames = 63302;
inline constexpr int kPaletteCommandColumn = 63303;
inline constexpr int kPaletteCtrl = 63304;

// Word tables: the guide's texts and the pieces of HTML a table is built from.
inline constexpr int kTableFooter = 62600;
inline constexpr int kTableSaveFilter = 62606;
inline constexpr int kTableTextSuffix = 62607;
inline constexpr int kTableHtmlSuffix = 62608;
inline constexpr int kTableNumberHeader = 62609;
inline constexpr int kTableDocumentStart = 62610;
inline constexpr int kTableDocumentEnd = 62611;
inline constexpr int kTableRowStart = 62612;
inline constexpr int kTableCellPattern = 62613;
inline constexpr int kTableBoldPattern = 62614;
inline constexpr int kTableEmptyCell = 62616;
inline constexpr int kTableLineBreak = 62617;
inline constexpr int kTableBgColorAttribute = 62618;
inline constexpr int kTableTitleCell = 62619;
inline constexpr int kTableWidthAttribute = 62624;
inline constexpr int kTableRowEnd = 62625;
inline constexpr int kTableItalicStart = 62630;
inline constexpr int kTableItalicEnd = 62631;
inline constexpr int kTableParenItalicStart = 62632;
inline constexpr int kTableParenItalicEnd = 62633;
inline constexpr int kTableColumnCaptions = 62640;
inline constexpr int kTableCommentStyles = 62641;
inline constexpr int kTableBoldChoices = 62642;
inline constexpr int kTableSpecialChoices = 62643;
inline constexpr int kTableOpenedInBrowser = 62650;
inline constexpr int kTableBuilding = 62655;
inline constexpr int kTableGuideTitle = 62660;

// Quiz settings.
inline constexpr int kQuizSettingsTitle = 62940;
inline constexpr int kOrderLines = 62950;
inline constexpr int kWordsToQuizLines = 62952;
inline constexpr int kCharacterCheckLines = 62953;
inline constexpr int kIncludeFlaggedLines = 62954;
inline constexpr int kSoundFilter = 62955;

// Quiz results and flag settings.
inline constexpr int kItemResult = 62120;
inline constexpr int kNoChanges = 62121;
inline constexpr int kResultHeading = 62122;
inline constexpr int kWillFlag = 62123;
inline constexpr int kWillUnflag = 62124;
inline constexpr int kWillFlagAndUnflag = 62125;
inline constexpr int kLimitsCross = 62126;
inline constexpr int kNone = 62127;
inline constexpr int kUnaskedChoices = 62130;
inline constexpr int kQuotedAnswer = 62141;
inline constexpr int kAnswerSeparator = 62142;
inline constexpr int kResultSaveFilter = 62144;
inline constexpr int kResultSaveSuffix = 62145;
inline constexpr int kWrongAnswersHeading = 62146;
inline constexpr int kEntryLine = 62200;

// Quiz windows.
inline constexpr int kPassCaption = 63000;
inline constexpr int kPassCaptionRequizLimited = 63001;
inline constexpr int kPassCaptionRequiz = 63002;
inline constexpr int kRightAnswerIs = 63003;
inline constexpr int kAllRightAnswersAre = 63004;
inline constexpr int kWrongRightAnswerIs = 63005;
inline constexpr int kReallyCancel = 63006;
inline constexpr int kDefaultQuestion = 63010;
inline constexpr int kStatisticsTitle = 63050;
inline constexpr int kWordLine = 63051;
inline constexpr int kScoreLine = 63052;
inline constexpr int kQuizTitle = 63060;
inline constexpr int kSkipButton = 63070;
inline constexpr int kAnswerButton = 63071;
inline constexpr int kEditButton = 63073;
inline constexpr int kResultButton = 63074;
inline constexpr int kCorrectButton = 63075;
inline constexpr int kAllRight = 63100;
inline constexpr int kContinueCaption = 63101;
inline constexpr int kWrongCount = 63102;
inline constexpr int kSynonymHeader = 63103;
inline constexpr int kFallingWordsIntroduction = 63130;
inline constexpr int kBattleNameHeader = 63120;
inline constexpr int kBattleBonusHeader = 63121;
inline constexpr int kBattleScoreHeader = 63122;
inline constexpr int kBattleWinners = 63123;
inline constexpr int kBattleTurnQuestion = 63140;
inline constexpr int kSelfTestAnswer = 63150;

// Reading words aloud.
inline constexpr int kReadAloudButton = 63076;
inline constexpr int kReadAloudTip = 63160;
inline constexpr int kSpeechMissing = 63161;
inline constexpr int kSpeechStarting = 63162;
inline constexpr int kSpeechNoVoice = 63163;
inline constexpr int kVoiceAutomatic = 63164;
inline constexpr int kSpeechSilent = 63165;

} // namespace lexicor::strings

namespace lexicor::dialogs {

inline constexpr int kAbout = 100;
inline constexpr int kWordListView = 101; // the edit fields above the list
inline constexpr int kTableFormatPage = 106;
inline constexpr int kFind = 133;
inline constexpr int kImport = 135;
inline constexpr int kStandardQuiz = 140;
inline constexpr int kEntryChange = 142;
inline constexpr int kResult = 143;
inline constexpr int kCharacterPalette = 146;
inline constexpr int kFileSearch = 148;
inline constexpr int kQuizGeneralPage = 150;
inline constexpr int kSettingsAdvancedPage = 151;
inline constexpr int kQuizAnswersPage = 152;
inline constexpr int kTableQuiz = 153;
inline constexpr int kAlternativesQuiz = 154;
inline constexpr int kQuizWordsPage = 155;
inline constexpr int kHangman = 156;
inline constexpr int kTableColumnsPage = 157;
inline constexpr int kTableHtmlPage = 158;
inline constexpr int kTableResultPage = 159;
inline constexpr int kSettingsGeneralPage = 160;
inline constexpr int kPairUp = 162;
inline constexpr int kWordBattle = 163;
inline constexpr int kFlagSettings = 167;
inline constexpr int kLanguageSelect = 168;
inline constexpr int kDocumentAdvancedPage = 192;
inline constexpr int kDocumentGeneralPage = 193;
inline constexpr int kFallingWords = 20194;
inline constexpr int kSelfTest = 20195;
inline constexpr int kMemory = 20196;
inline constexpr int kSettingsVoicesPage = 20197;

} // namespace lexicor::dialogs

namespace lexicor::controls {

// The result dialog's summary line, whose text is the template the quiz results fill.
inline constexpr int kResultSummary = 1112;

} // namespace lexicor::controls

namespace lexicor::menus {

inline constexpr int kMain = 128;
inline constexpr int kQuestionVariables = 194; // the variables a quiz question may name
inline constexpr int kFontVariables = 195;     // the variables of the font example

} // namespace lexicor::menus

namespace lexicor::toolbars {

inline constexpr int kMain = 59392;

} // namespace lexicor::toolbars

namespace lexicor::bitmaps {

inline constexpr int kUnusableModule = 169;
inline constexpr int kModuleSymbol = 170;
inline constexpr int kAddButton = 172;
inline constexpr int kNewEntryButton = 173;
inline constexpr int kChangeButton = 176;

} // namespace lexicor::bitmaps

namespace lexicor::cmd {

// The command ids of the main menu (menu 128), the toolbar and the accelerators.
// The framework's own commands keep their usual numbers.

// File.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFileSendMail = 57612;
inline constexpr int kRecentFile1 = 57616; // .. kRecentFile1 + 3
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kDocumentProperties = 32835;

// Edit.
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditFind = 57636;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kCopyField1 = 32797; // .. 32799
inline constexpr int kDelete = 32781;
inline constexpr int kSelectAll = 32779;
inline constexpr int kInvertSelection = 32780;
inline constexpr int kFlag = 32783;
inline constexpr int kRemoveFlags = 32784;
inline constexpr int kInvertFlags = 32785;
inline constexpr int kMoveUp = 32790;
inline constexpr int kMoveDown = 32791;
inline constexpr int kMoveUpColumn = 32792;
inline constexpr int kMoveDownColumn = 32793;
inline constexpr int kMoveRight = 32794;
inline constexpr int kMoveLeft = 32795;
inline constexpr int kInsertionPoint = 32881;
inline constexpr int kInsertSynonym = 32787;
inline constexpr int kInsertComment = 32788;
inline constexpr int kFindNext = 32796;
inline constexpr int kGoToPrevious = 32776;
inline constexpr int kGoToNext = 32777;
inline constexpr int kReadAloud = 32882;

// Sort.
inline constexpr int kShuffle = 32800;
inline constexpr int kSortField1 = 32801; // .. 32803
inline constexpr int kSortGroupFlagged = 32804;
inline constexpr int kSortFalling = 32805;
inline constexpr int kSortByLength = 32806;

// View.
inline constexpr int kViewToolBar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kShowWordNumber = 32830;
inline constexpr int kSpecialCharacters = 32831;
inline constexpr int kShowEditFields = 32832;
inline constexpr int kShowNotes = 32870;

// Quiz.
inline constexpr int kQuizFirst = 32855; // the quiz kinds 0..8
inline constexpr int kQuizLast = 32863;
inline constexpr int kQuizSettings = 32850;
inline constexpr int kDirection1To2 = 32879;
inline constexpr int kDirection2To1 = 32880;

// Tools.
inline constexpr int kFindDuplicates = 32840;
inline constexpr int kMergeSelected = 32841;
inline constexpr int kMergeAllDuplicates = 32846;
inline constexpr int kImport = 32842;
inline constexpr int kSearchGlossaryFile = 32844;
inline constexpr int kCreateTable = 32845;
inline constexpr int kSettings = 32843;

// Help.
inline constexpr int kHelp = 32773;

} // namespace lexicor::cmd

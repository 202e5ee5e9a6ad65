#pragma once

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

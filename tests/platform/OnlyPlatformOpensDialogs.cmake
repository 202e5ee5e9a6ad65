# Fails when code outside src/platform/ includes Qt's message box or standard
# dialogs: every question goes through Prompter, so tests can script it.
file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
set(offenders "")
foreach(source ${sources})
    if(source MATCHES "/src/platform/")
        continue()
    endif()
    file(STRINGS "${source}" hits
        REGEX "#[ \t]*include[ \t]*<(QMessageBox|QFileDialog|QFontDialog|QColorDialog|QInputDialog)>")
    if(hits)
        list(APPEND offenders "${source}")
    endif()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "Ask through platform/Prompter.h instead of Qt's dialogs in:\n  ${listed}")
endif()

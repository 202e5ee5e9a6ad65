# Installs the build into a fresh prefix and checks what a desktop sees there:
# the validators accept the desktop entry and the metainfo, the MIME database
# built from the installed type names a glossary by its type, the installed tool
# runs, and the program's data lies where it looks for it.
# Run with -DBUILD_DIR=... -DPREFIX=... -DGLOSSARY=... -DVERSION=... -DSCREENSHOTS=...
file(REMOVE_RECURSE ${PREFIX})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

foreach(path
        bin/lexicor bin/lexicor-tool
        share/lexicor/help/se.html share/lexicor/help/en.html
        share/lexicor/lexmod/english.lexmod
        share/lexicor/sounds/right.wav share/lexicor/sounds/wrong.wav
        share/applications/lexicor.desktop share/mime/packages/lexicor.xml
        share/metainfo/example.alderfen.Lexicor.metainfo.xml
        share/icons/hicolor/scalable/apps/lexicor.svg
        share/icons/hicolor/16x16/apps/lexicor.png share/icons/hicolor/256x256/apps/lexicor.png
        share/man/man1/lexicor.1 share/man/man1/lexicor-tool.1)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

run(desktop-file-validate ${PREFIX}/share/applications/lexicor.desktop)
run(appstreamcli validate --no-net ${PREFIX}/share/metainfo/example.alderfen.Lexicor.metainfo.xml)
# The metainfo's pictures are published from docs/screenshots under the same names.
file(READ ${PREFIX}/share/metainfo/example.alderfen.Lexicor.metainfo.xml metainfo)
string(REGEX MATCHALL "<image>[^<]*/([^/<]+)</image>" images "${metainfo}")
if(NOT images)
    message(FATAL_ERROR "the metainfo names no screenshots")
endif()
foreach(image ${images})
    string(REGEX REPLACE "<image>.*/([^/<]+)</image>" "\\1" name "${image}")
    if(NOT EXISTS ${SCREENSHOTS}/${name})
        message(FATAL_ERROR "the metainfo shows ${name}, which is not in docs/screenshots")
    endif()
endforeach()

run(update-mime-database ${PREFIX}/share/mime)
configure_file(${GLOSSARY} ${PREFIX}/probe.gls COPYONLY)
# gio reads the shared MIME database of XDG_DATA_DIRS; the generic path would ask file(1).
run(${CMAKE_COMMAND} -E env XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS=${PREFIX}/share
    XDG_DATA_HOME=${PREFIX}/no-user-data xdg-mime query filetype ${PREFIX}/probe.gls)
if(NOT output STREQUAL "application/x-lexicor-glossary\n")
    message(FATAL_ERROR "xdg-mime names the glossary as '${output}'")
endif()

run(${PREFIX}/bin/lexicor-tool --version)
if(NOT output STREQUAL "lexicor-tool ${VERSION}\n")
    message(FATAL_ERROR "installed lexicor-tool says '${output}'")
endif()
run(${PREFIX}/bin/lexicor-tool info ${PREFIX}/probe.gls)
# The shipped language module is one the installed program accepts.
run(${PREFIX}/bin/lexicor-tool module-check ${PREFIX}/share/lexicor/lexmod/english.lexmod)

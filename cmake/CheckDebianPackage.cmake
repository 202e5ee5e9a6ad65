# Builds the Debian package of a build folder and checks what apt-get will see: the
# dependencies found by the shared-library scan beside the declared ones, and the
# programs and desktop files at the paths a desktop looks in.
# Run with -DBUILD_DIR=... -DOUTPUT=...
file(REMOVE_RECURSE ${OUTPUT})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

run(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT})
file(GLOB packages ${OUTPUT}/lexicor_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one lexicor_*.deb in ${OUTPUT}, found: ${packages}")
endif()

run(dpkg-deb --field ${packages} Depends)
foreach(dependency xdg-utils shared-mime-info libc6 libicu libqt6core6 libqt6widgets6
        libqt6svg6 libqt6multimedia6)
    if(NOT output MATCHES "(^|, )${dependency}[0-9]*( |,|\n)")
        message(FATAL_ERROR "the package does not depend on ${dependency}: ${output}")
    endif()
endforeach()

run(dpkg-deb --contents ${packages})
foreach(path
        usr/bin/lexicor usr/bin/lexicor-tool usr/share/lexicor/help/se.html
        usr/share/lexicor/sounds/right.wav usr/share/applications/lexicor.desktop
        usr/share/mime/packages/lexicor.xml usr/share/icons/hicolor/48x48/apps/lexicor.png
        usr/share/metainfo/example.alderfen.Lexicor.metainfo.xml
        usr/share/man/man1/lexicor.1)
    if(NOT output MATCHES " \\./${path}\n")
        message(FATAL_ERROR "not in the package: /${path}")
    endif()
endforeach()

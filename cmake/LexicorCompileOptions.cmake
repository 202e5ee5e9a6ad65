# One interface target carries the compile settings of all of our own code.
add_library(lexicor_compile_options INTERFACE)
target_compile_features(lexicor_compile_options INTERFACE cxx_std_20)
target_compile_options(lexicor_compile_options INTERFACE -Wall -Wextra)
# Warnings fail our own builds; a packager with a newer compiler can turn that off.
if(LEXICOR_WERROR)
    target_compile_options(lexicor_compile_options INTERFACE -Werror)
endif()
# GCC 12 reports false -Wrestrict and -Wmaybe-uninitialized at -O3 inside the standard
# library's string and optional code (GCC bug 105329 and its kin), so a Release build
# would fail on code that is fine.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(lexicor_compile_options INTERFACE
        $<$<CONFIG:Release>:-Wno-restrict -Wno-maybe-uninitialized>)
endif()
target_compile_definitions(lexicor_compile_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS)
target_include_directories(lexicor_compile_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

set(CMAKE_CXX_EXTENSIONS OFF)

if(LEXICOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz builds instrument all of our code, so the fuzzer sees coverage inside the
# libraries it drives and not only in the fuzz targets themselves.
if(LEXICOR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

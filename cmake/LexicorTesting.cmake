# lexicor_add_test(NAME name SOURCES ... LIBS ...)
# A GoogleTest executable whose cases ctest lists one by one.
function(lexicor_add_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE lexicor_compile_options ${ARG_LIBS}
        GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${ARG_NAME} PRIVATE
        LEXICOR_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "LANG=C.UTF-8;QT_QPA_PLATFORM=offscreen")
endfunction()

# lexicor_add_qt_test(NAME name SOURCES ... LIBS ...)
# As lexicor_add_test, with one QApplication for the whole run (on the offscreen
# platform unless QT_QPA_PLATFORM says otherwise), for tests of widgets. The
# helpers in tests/qt/ are included as "qt/ModalDialogs.h" and "qt/QtPrinting.h", the
# test doubles as "doubles/ScriptedPrompter.h".
function(lexicor_add_qt_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    lexicor_add_test(NAME ${ARG_NAME}
        SOURCES ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/qt/QtApplicationEnvironment.cpp
        LIBS ${ARG_LIBS} lexicor_qt_test_support Qt6::Widgets Qt6::Test)
    target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endfunction()

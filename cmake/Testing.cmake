# qs_add_test(NAME SOURCES ... LIBS ...)
# One Qt Test executable per suite, each in a folder of its own so that a suite can keep a
# resources folder beside its executable without meeting another suite's files.
function(qs_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${name})
    target_compile_definitions(${name} PRIVATE QS_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QS_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    # Suites that bring up the web engine carry a label: the sanitizer run treats them apart.
    if("qs_app" IN_LIST ARG_LIBS OR "qs_pages" IN_LIST ARG_LIBS)
        set_tests_properties(${name} PROPERTIES LABELS webengine)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;QT_LOGGING_RULES=qt.webenginecontext.info=false")
endfunction()

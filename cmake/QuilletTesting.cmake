# quillet_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable registered in CTest, run headless.
function(quillet_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_compile_definitions(${name} PRIVATE
        QUILLET_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
        QUILLET_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ASAN_OPTIONS=detect_leaks=1"
        TIMEOUT 300)
endfunction()

# quillet_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(quillet_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    # Every benchmark runs under the heap policy the program sets at its start.
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/bench/support/programheap.cpp)
    target_link_libraries(${name} PRIVATE benchmark::benchmark quillet_base ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/support)
endfunction()

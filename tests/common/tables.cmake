quillet_add_test(test_common_tables
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_tables.cpp
    LIBS quillet_common)

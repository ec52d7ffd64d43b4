quillet_add_test(test_common_geometry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_geometry.cpp LIBS quillet_common)

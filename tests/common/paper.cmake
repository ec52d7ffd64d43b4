quillet_add_test(test_common_paper SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paper.cpp LIBS quillet_common)

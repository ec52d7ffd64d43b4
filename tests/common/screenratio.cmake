quillet_add_test(test_common_screenratio SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_screenratio.cpp LIBS quillet_common_gui)
quillet_add_test(test_common_codes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_codes.cpp LIBS quillet_common_gui)

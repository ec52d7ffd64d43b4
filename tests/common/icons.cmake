# The icon bundle: every picture at its path, size and colour type, and a contact sheet.
if(TARGET quillet_icons)
    quillet_add_test(test_common_icons
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_common_icons.cpp
        LIBS quillet_icons Qt6::Gui)
endif()

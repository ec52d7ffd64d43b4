quillet_add_test(tst_layout_pagesetupdialog SOURCES tst_pagesetupdialog.cpp
    LIBS quillet_layout quillet_test_dialogs)

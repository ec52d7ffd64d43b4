quillet_add_test(tst_layout_pagesetupdialog SOURCES tst_pagesetupdialog.cpp
    LIBS quillet_layout quillet_test_dialogs)
quillet_add_test(tst_layout_titlecaptiontable SOURCES tst_titlecaptiontable.cpp
    LIBS quillet_layout quillet_files)
quillet_add_test(tst_layout_settitleblockdialog SOURCES tst_settitleblockdialog.cpp
    LIBS quillet_layout)

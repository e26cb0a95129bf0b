# `cmake --install` on Windows: the help page with its pictures and examples in
# help\ beside the programs, where the window looks for it, and the licence. The
# package a user installs is made by scripts/windows (make windows), which lays
# out the same folder with Qt and the C++ runtime.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/
        DESTINATION ${CMAKE_INSTALL_BINDIR}/help
        FILES_MATCHING PATTERN "*.htm" PATTERN "*.css" PATTERN "*.png"
                       PATTERN "*.nuk" PATTERN "*.bek" PATTERN "*-script.txt")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME LICENSE.txt)

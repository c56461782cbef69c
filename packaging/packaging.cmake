# Where desktops and software centres look for the game: its menu entry, its icon and its
# AppStream description. The program itself is installed by the top-level list.
include(GNUInstallDirs)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarnovia.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../assets/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME tarnovia.svg)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarnovia.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarnovia.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

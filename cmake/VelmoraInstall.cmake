# What `cmake --install` and the package put on the system: the program, its input rules, its desktop
# entry, icons and software-centre data, and its copyright. Paths are relative to the install prefix.
include(GNUInstallDirs)
# Installing (and packaging) builds only what it installs, never the tests and benchmarks first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# When it was released; the version is the project's.
set(VELMORA_RELEASE_DATE "2026-12-14")
set(VELMORA_MAINTAINER "Velmora <support@velmora.app>")
set(VELMORA_APP_ID "app.velmora.Velmora")
# The package's name, which Debian's documentation folder carries.
set(velmora_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/velmora)
# udev reads rules below /usr/lib only (a /usr/local prefix installs them where udev does not look).
set(VELMORA_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING "Where the input rules go, below the prefix")

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The writing assistant's module, where the program looks for it (relative to its own folder).
install(TARGETS velmora_assistant_plugin LIBRARY DESTINATION ${VELMORA_MODULE_DIR})
install(FILES packaging/udev/70-velmora-input.rules DESTINATION ${VELMORA_UDEV_RULES_DIR})
# The rules' helper, where udev runs a program named without a folder.
get_filename_component(velmora_udev_dir ${VELMORA_UDEV_RULES_DIR} DIRECTORY)
install(TARGETS velmora-hidraw-access RUNTIME DESTINATION ${velmora_udev_dir})
install(FILES packaging/modules-load.d/velmora-uinput.conf DESTINATION lib/modules-load.d)
install(FILES packaging/${VELMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(packaging/${VELMORA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES resources/icons/velmora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
file(GLOB velmora_icon_sizes RELATIVE ${PROJECT_SOURCE_DIR}/resources/icons CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/resources/icons/*/velmora.png)
foreach(png IN LISTS velmora_icon_sizes)
  get_filename_component(size ${png} DIRECTORY)
  install(FILES resources/icons/${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES packaging/copyright DESTINATION ${velmora_doc_dir})
# The packaged changelog and the manual page, compressed without a time stamp so two builds give the same bytes.
execute_process(COMMAND date -u -R -d "${VELMORA_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE VELMORA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(packaging/debian/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
find_program(VELMORA_GZIP gzip REQUIRED)
foreach(pair "packaging/changelog|${PROJECT_BINARY_DIR}/packaging/changelog"
             "packaging/velmora.1|${PROJECT_SOURCE_DIR}/packaging/velmora.1")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
                     COMMAND ${VELMORA_GZIP} -9nc ${source} > ${PROJECT_BINARY_DIR}/${name}.gz
                     DEPENDS ${source} VERBATIM)
  list(APPEND velmora_compressed_docs ${PROJECT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(velmora_docs ALL DEPENDS ${velmora_compressed_docs})
install(FILES ${PROJECT_BINARY_DIR}/packaging/velmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${velmora_doc_dir})

# The GNOME Shell extension, both its forms and its install script, below the program's data: the form the
# installed GNOME Shell loads is linked where GNOME Shell finds system-wide extensions at install (the
# package's postinst runs "install --system"), since one Shell version cannot load the other's form.
set(velmora_extension_root ${PROJECT_SOURCE_DIR}/packaging/gnome-shell-extension)
# Globbed even while the folder is absent, so a build folder configured before it came picks it up.
file(GLOB velmora_extension_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${velmora_extension_root}/*)
if(velmora_extension_dirs)
  install(DIRECTORY ${velmora_extension_root} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora USE_SOURCE_PERMISSIONS)
endif()

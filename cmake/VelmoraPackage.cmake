# The Debian package (scripts/package makes it): what cmake/VelmoraInstall.cmake installs, below /usr.
# Its library dependencies come from dpkg-shlibdeps; what the program loads at run time without
# linking it (Qt's display and SQLite plugins) is named here.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "velmora")
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://velmora.app")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libzip4, libcld2-0, cmark-gfm, libpulse0 and the X extension libraries: the diagnostics export, the
# language recognition, the result view, the volume actions and the X11 services load them at their
# first use, so the shared-library scan does not see them; nor libqt6svg6, whose image plugin draws the
# Mouse page's mice.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, libqt6svg6, libzip4, libcld2-0, libcmark-gfm0.29.0.gfm.6, libcmark-gfm-extensions0.29.0.gfm.6, libpulse0, libxi6, libxtst6, libxext6, libxrandr2, libxcb-xkb1")
# Wayland sessions: Qt's Wayland platform; without it the program runs through XWayland. The language
# picker and the Chinese, Japanese and Korean texts need a CJK font (boxes without one); Qt's own
# translations give its standard buttons in the chosen language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-cjk, qt6-translations-l10n")
# CPack indents the lines after the first (the synopsis) and writes an empty line as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "mouse gestures, Logitech mice, smooth scrolling and hot keys
Velmora is a tray utility that makes mice, keyboards and selected text do
more: mouse gestures run configured actions globally or per application and
per mouse, Logitech mice are configured over HID++, wheel scrolling is
smoothed, global hot keys and media keys run actions, the keyboard input
source follows the application in front, and a writing assistant runs AI
actions on selected text.

The package's udev rules give the user at the seat access to /dev/uinput,
to the event nodes of mice, to the hidraw nodes of Logitech mice and to
the HID++ interface of Logitech receivers, never to a keyboard's own node.
A receiver's HID++ interface also carries the key reports of the keyboards
paired to it.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${PROJECT_SOURCE_DIR}/packaging/debian/postinst"
                                       "${PROJECT_SOURCE_DIR}/packaging/debian/postrm"
                                       "${PROJECT_SOURCE_DIR}/packaging/debian/triggers")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

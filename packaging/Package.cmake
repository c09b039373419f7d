# A Debian package of the installed files: `make package`, or
# `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorveldraw)
set(CPACK_PACKAGE_VENDOR "Quorvel Kids")
set(CPACK_PACKAGE_CONTACT "Quorvel Kids <packages@quorvelkids.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bright, simple drawing program for children")
set(CPACK_PACKAGE_DESCRIPTION
    "QuorvelDraw opens one big white page and a panel beside it with\n\
fifteen background colours, ten animated brushes (bubbles, blocks, line\n\
bursts, triangles, spray, rainbow rings, hoops, a pen and an eraser),\n\
three picture stamps, a brush size, Clear and EXIT. Pictures can be\n\
printed.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorveldraw)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The libraries the program links (Qt 6 Widgets, Gui, PrintSupport, CUPS)
# come from dpkg-shlibdeps, which reads the executable.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libdeflate, which deflates a kept picture, is loaded by its name at the
# first keep rather than linked (see codec/FastPng.cpp), so the executable
# does not name it for dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libdeflate0")
# Every text is set in Times New Roman, laid out to its measures; Liberation
# Serif is the free typeface with the same measures. GNOME and KDE start a
# Wayland session by default: with the toolkit's Wayland plugin the window is
# a native client there rather than one of the compatibility X server. In
# the languages written in other scripts than Latin, Greek and Cyrillic
# (Arabic, Hebrew, Devanagari, Bengali, Tamil, Telugu, Ethiopic, Thai,
# Chinese, Japanese, Korean) the texts need Noto's fonts for them, and the standard dialogs' buttons take the toolkit's own
# translations. Help > Speak Tool Names speaks through the speech service
# with espeak-ng's voices, or the small English synthesiser where that is
# missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation | fonts-liberation2, qt6-wayland, fonts-noto-core, fonts-noto-cjk, qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, qt6-speech-flite-plugin")
# Folders root-owned and 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)

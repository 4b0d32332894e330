# `cpack -G DEB` in the build folder makes zirvan_VERSION_ARCH.deb from the install rules.
# Its dependencies are the packages of the libraries the programs link (dpkg-shlibdeps) and
# the packages of the installed fonts the reader's faces resolve to (platform/Fonts.cpp).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zirvan)
set(CPACK_PACKAGE_VENDOR Zirvan)
set(CPACK_PACKAGE_CONTACT "Zirvan developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quran reader for Urdu and English readers")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zirvan shows the Arabic text of the Quran in the Indo-Pak or the Uthmani\n"
    "script with an Urdu or English translation beneath it and the Urdu\n"
    "commentary of the current ayah, plays the recitation ayah by ayah, searches\n"
    "the text and its translations, and has topic indexes and a hadith\n"
    "collection. Its content is built into the program.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-hosny-amiri, fonts-paktype, fonts-nafees, fonts-noto-core, fonts-dejavu-extra")
# The content builder unpacks .xz sources with xz.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xz-utils)
# The reader is installed exactly as built: stripping would cut off its appended content.
set(CPACK_STRIP_FILES OFF)
include(CPack)

# The Debian package, made by CPack from the same install rules as `make install`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pzdesign)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "the pzdesign authors <pzdesign@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design IIR filters by placing poles and zeros")
# The long description; CPack puts the summary above it and indents every line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "pzdesign is a desktop program for designing infinite-impulse-response digital
filters by placing their poles and zeros with the mouse on a picture of the
z-plane. It shows a colour map of the magnitude over the plane, the
normalised magnitude response and the cascade coefficients of the filter.
Its texts are Japanese.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_SOURCE_DIR}/dist)
# The libraries come from the binary; the fonts and Qt's Japanese texts are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation, qt6-translations-l10n")

# The copyright file in Debian's machine-readable form, with the licence text of LICENSE.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE license_text)
string(REGEX REPLACE "^MIT License\n\nCopyright \\(c\\) [^\n]*\n\n" "" license_body "${license_text}")
string(REGEX REPLACE "\n$" "" license_body "${license_body}")
string(REGEX REPLACE "\n\n" "\n.\n" license_body "${license_body}")
string(REGEX REPLACE "\n" "\n " license_body "${license_body}")
file(WRITE ${CMAKE_BINARY_DIR}/debian/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: pzdesign

Files: *
Copyright: 2026 the pzdesign authors
License: Expat

License: Expat
 ${license_body}
")
# Debian's changelog for a package built outside Debian: one entry for this version.
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${CMAKE_BINARY_DIR}/debian/changelog
"pzdesign (${PROJECT_VERSION}) stable; urgency=medium

  * Packaged with CPack.

 -- ${CPACK_PACKAGE_CONTACT}  ${changelog_date}
")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/debian/changelog > ${CMAKE_BINARY_DIR}/debian/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Unspecified)

include(CPack)

# Who publishes Brightwick and where, in one place for each release: the Debian package, the
# AppStream metainfo and the changelog check all take these. The defaults are placeholders until
# the project has an address of its own; a release sets them here or on the cmake command line.
set(BRIGHTWICK_APPSTREAM_ID org.example.brightwick CACHE STRING
  "AppStream id of the program: the project's domain reversed, then its name")
set(BRIGHTWICK_HOMEPAGE "https://brightwick.example.org/" CACHE STRING
  "The project's web page (https), for software centres and the package's Homepage")
set(BRIGHTWICK_MAINTAINER "Brightwick maintainers <maintainers@brightwick.example.org>"
  CACHE STRING "Maintainer of the Debian package and contact for the metainfo: a name and an e-mail address")
set(BRIGHTWICK_SCREENSHOT_URL "${BRIGHTWICK_HOMEPAGE}screenshots" CACHE STRING
  "Web folder (https) where the pictures in docs/ are published, for the screenshots software centres show")

if(NOT BRIGHTWICK_APPSTREAM_ID MATCHES "^[a-z0-9]+(\\.[a-zA-Z0-9_-]+)+$")
  message(FATAL_ERROR "BRIGHTWICK_APPSTREAM_ID must be a reversed domain and a name such as "
    "org.example.brightwick, not '${BRIGHTWICK_APPSTREAM_ID}'.")
endif()
foreach(address BRIGHTWICK_HOMEPAGE BRIGHTWICK_SCREENSHOT_URL)
  if(NOT ${address} MATCHES "^https://[^/]")
    message(FATAL_ERROR "${address} must be an https address, not '${${address}}'.")
  endif()
endforeach()
string(REGEX REPLACE "/+$" "" BRIGHTWICK_SCREENSHOT_URL "${BRIGHTWICK_SCREENSHOT_URL}")
if(NOT BRIGHTWICK_MAINTAINER MATCHES "^[^<>]+ <([^<> ]+@[^<> ]+)>$")
  message(FATAL_ERROR "BRIGHTWICK_MAINTAINER must be a name and an address, "
    "'Name <name@example.org>', not '${BRIGHTWICK_MAINTAINER}'.")
endif()
set(BW_CONTACT_ADDRESS "${CMAKE_MATCH_1}")

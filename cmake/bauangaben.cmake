# Who made this build and where its makers can be reached. The project has no
# public web site and no mail address of its own, so both are empty unless a
# packager names them:
#   cmake -DTARNOLO_WEBADRESSE=https://games.example.org/tarnolo/ \
#         -DTARNOLO_KONTAKT=tarnolo@example.org ...
# Empty values hide the web address in the help menu and in the contact
# window and leave the homepage out of the package and its AppStream data.
set(TARNOLO_WEBADRESSE "" CACHE STRING "Web page of Tarnolo (http or https), empty for none")
set(TARNOLO_KONTAKT "" CACHE STRING "Mail address of Tarnolo's makers, empty for none")
# Build folders configured before these settings existed hold TARNOLO_ID as an
# internal entry with the old fixed id; it would shadow the setting below.
get_property(tarnolo_id_art CACHE TARNOLO_ID PROPERTY TYPE)
if(tarnolo_id_art STREQUAL "INTERNAL")
  unset(TARNOLO_ID CACHE)
endif()
set(TARNOLO_ID "" CACHE STRING
  "Reverse-DNS id of the menu entry and AppStream data; empty derives it from the web address")

# Both values reach the program, the package and its files as they are, so
# only plain addresses are taken: the web page is opened by the browser, and
# a quote or blank would break the files they are written into.
if(NOT TARNOLO_WEBADRESSE STREQUAL "" AND
   NOT TARNOLO_WEBADRESSE MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~/%+=,;:@!$()*?#-]*)?$")
  message(FATAL_ERROR "TARNOLO_WEBADRESSE must be an http or https address without blanks or quotes, "
                      "not '${TARNOLO_WEBADRESSE}'")
endif()
if(NOT TARNOLO_KONTAKT STREQUAL "" AND NOT TARNOLO_KONTAKT MATCHES "^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]+$")
  message(FATAL_ERROR "TARNOLO_KONTAKT must be a mail address, not '${TARNOLO_KONTAKT}'")
endif()

# The id names a domain its makers control. With a web address it is taken
# from that address's host (www.tarnolo.de gives de.tarnolo.tarnolo). Without
# one there is no domain to name, and the id lies below the top-level domain
# "invalid", which is reserved so that it can never belong to anybody: it
# claims nothing and still has the reverse-DNS form the desktop expects.
if(TARNOLO_ID STREQUAL "")
  set(tarnolo_id_teile invalid tarnolo)
  if(TARNOLO_WEBADRESSE MATCHES "^https?://([^/:]+)")
    string(TOLOWER "${CMAKE_MATCH_1}" rechner)
    string(REGEX REPLACE "^www\\." "" rechner "${rechner}")
    string(REPLACE "." ";" teile "${rechner}")
    list(REVERSE teile)
    set(tarnolo_id_teile)
    foreach(teil ${teile})
      # A part of a D-Bus name holds no hyphen and starts with no digit.
      string(REPLACE "-" "_" teil "${teil}")
      if(teil MATCHES "^[0-9]")
        set(teil "_${teil}")
      endif()
      list(APPEND tarnolo_id_teile ${teil})
    endforeach()
  endif()
  list(APPEND tarnolo_id_teile tarnolo)
  list(JOIN tarnolo_id_teile "." tarnolo_id)
else()
  set(tarnolo_id ${TARNOLO_ID})
endif()
if(NOT tarnolo_id MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
  message(FATAL_ERROR "TARNOLO_ID must be a reverse-DNS name such as org.example.tarnolo, not '${tarnolo_id}'")
endif()
# The id in use, for the data files, the program and the tests.
set(TARNOLO_APP_ID ${tarnolo_id} CACHE INTERNAL "")

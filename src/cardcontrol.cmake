# The card control library Pikfeld: one control class, Karte92136, built as a
# shared library that the program links and creates its cards from.
add_library(pikfeld SHARED
  ${CMAKE_CURRENT_SOURCE_DIR}/cardcontrol/karte92136.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cardcontrol/karte92136.h
  ${CMAKE_CURRENT_SOURCE_DIR}/cardcontrol/karte92136zugang.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cardcontrol/pikfeld.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cardcontrol/pikfeld.h
  ${CMAKE_CURRENT_SOURCE_DIR}/cardcontrol/pikfeld_export.h)
target_compile_definitions(pikfeld PRIVATE PIKFELD_BIBLIOTHEK)
target_include_directories(pikfeld PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pikfeld PUBLIC Qt6::Widgets)
set_target_properties(pikfeld PROPERTIES
  VERSION 1.0.0
  SOVERSION 1
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# Only the program uses the library, so it is installed in a folder of its
# own, where the program finds it through its run path. On Debian that folder
# lies below the multiarch folder (lib/x86_64-linux-gnu/tarnolo), which also
# keeps the library cache, and so any package script, out of it.
set(bibliothek_dir ${CMAKE_INSTALL_LIBDIR})
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT bibliothek_dir MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}$")
  string(APPEND bibliothek_dir /${CMAKE_LIBRARY_ARCHITECTURE})
endif()
set(TARNOLO_BIBLIOTHEK_DIR ${bibliothek_dir}/tarnolo CACHE INTERNAL "")
install(TARGETS pikfeld LIBRARY DESTINATION ${TARNOLO_BIBLIOTHEK_DIR} NAMELINK_SKIP)

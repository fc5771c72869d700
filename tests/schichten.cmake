# The layering of src/: the real tree must pass the check, and a small tree
# that breaks every rule must fail it with each forbidden include named.
add_executable(schichten_pruefen ${CMAKE_CURRENT_SOURCE_DIR}/schichten/schichten_pruefen.cpp)
add_test(NAME schichten COMMAND schichten_pruefen ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/schichten.txt)

set(falsch ${CMAKE_CURRENT_SOURCE_DIR}/schichten/falsch)
add_test(NAME schichten_verletzt COMMAND schichten_pruefen ${falsch}/src ${falsch}/schichten.txt)
string(CONCAT erwartet
  "draussen/e.h:1: lies in no room of the table\n"
  "mitte/b.h:2: mitte includes nebenan \\(nebenan/c.h\\): runs sideways on floor 2\n"
  "mitte/b.h:4: mitte is plain C\\+\\+ but includes the Qt header <QString>\n"
  "unten/a.h:2: unten includes mitte \\(mitte/b.h\\): runs up from floor 1 to floor 2\n"
  "6 files, 4 forbidden includes\n")
set_tests_properties(schichten_verletzt PROPERTIES PASS_REGULAR_EXPRESSION "^${erwartet}$")

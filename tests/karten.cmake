# The card face test compares the generated face files with the decks they
# were rendered from, so it needs the deck painter and the faces built first.
if(TARGET test_kartengesichter AND TARGET tarnolo_kartendeck)
  target_link_libraries(test_kartengesichter PRIVATE tarnolo_kartendeck)
  target_compile_definitions(test_kartengesichter PRIVATE
    TARNOLO_DECK_DEUTSCH="${TARNOLO_DECK_DEUTSCH}"
    TARNOLO_DECK_FRANZOESISCH="${TARNOLO_DECK_FRANZOESISCH}")
  if(TARGET kartengesichter)
    add_dependencies(test_kartengesichter kartengesichter)
  endif()
endif()

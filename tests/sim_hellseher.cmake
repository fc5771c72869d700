# The simulator's players beyond the game's strengths: the Hellseher, who
# sees every card and plays the rest of each game exactly, beats the Profi on
# the same deals; the Meister meets the old Meister; no game goes wrong.
add_test(NAME sim_hellseher COMMAND tarnolo-sim --paarung hellseher 2 --spiele 5 --seed 3)
set_tests_properties(sim_hellseher PROPERTIES PASS_REGULAR_EXPRESSION "A's edge per game[^:]*: \\+[0-9]"
                     FAIL_REGULAR_EXPRESSION "same deals in both seatings: NO|illegal plays: [1-9]|bad point totals: [1-9]")
add_test(NAME sim_alter_meister COMMAND tarnolo-sim --paarung 3 4 --spiele 5 --seed 3)
set_tests_properties(sim_alter_meister PROPERTIES PASS_REGULAR_EXPRESSION "B: strength 4 \\(the old Meister\\)"
                     FAIL_REGULAR_EXPRESSION "same deals in both seatings: NO|illegal plays: [1-9]|bad point totals: [1-9]")

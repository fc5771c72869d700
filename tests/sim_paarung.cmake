# tarnolo-sim's pairings: both seatings see the same deals, and no game goes wrong.
add_test(NAME sim_paarungen COMMAND tarnolo-sim --paarungen --spiele 200 --seed 3)
set_tests_properties(sim_paarungen PROPERTIES PASS_REGULAR_EXPRESSION "same deals in both seatings: yes"
                     FAIL_REGULAR_EXPRESSION "same deals in both seatings: NO|illegal plays: [1-9]|bad point totals: [1-9]")

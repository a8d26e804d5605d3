// Determinants and inverses that both the engine tests and the window tests
// run: the engine's routines on grids of cell texts, and the same grids
// typed into the real pages. Grids in the tests' notation (GridNotation.h),
// numbers in point notation; the window tests write them in the locale's.
#pragma once

namespace tablor::test {

struct DeterminantCase {
  const char* rows;
  const char* shown;  // the answer box
  const char* why;
};

inline constexpr DeterminantCase kDeterminantCases[] = {
    {"1 2 / 3 4", "-2", "closed form"},
    {"2 0 0 / 0 3 0 / 0 0 4", "24", "diagonal"},
    {"1 0 0 0 / 0 1 0 0 / 0 0 1 0 / 0 0 0 1", "1", "identity"},
    {"1 2 3 / 4 5 6 / 7 8 9", "0", "every step exact"},
    {"1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 16", "0", "every step exact"},
    {"134217729 134217730 / 134217728 134217729", "1", "55-bit products exact in extended"},
    {"8589934593 8589934594 / 8589934592 8589934593", "0", "a 67-bit product rounds"},
    {"0.1 0.2 0.3 / 0.4 0.5 0.6 / 0.7 0.8 0.9", "4.16740210049116E-18", "decimal fractions"},
    {"0.4 0.6 0.1 / 0.9 3 0.5 / 1.1 3 0.5", "-5.55314800219919E-18", "zero in decimal"},
    {"0.4 0.9 1.1 / 0.6 3 3 / 0.1 0.5 0.5", "-5.55111512312578E-18", "the transpose: other bits"},
    {"1.1 2.2 3.3 4.4 / 0.5 1.5 2.5 3.5 / 7 1 3 9 / 0.3 0.7 0.11 0.13", "4.86199999999999",
     "4.862 in decimal"},
    {"1.3 5 1.2 0.5 / 0.9 0.07 0.9 3 / 2.1 1.1 7 7 / 0.01 0.01 1.2 0.2", "0.0748499999999994",
     "0.07485 in decimal"},
    {"1.3 0.9 2.1 0.01 / 5 0.07 1.1 0.01 / 1.2 0.9 7 1.2 / 0.5 3 7 0.2", "0.0748499999999993",
     "the transpose: other bits"},
    {"1e-200 0 / 0 1e-200", "0", "10^-400 is zero as a double"},
    {"1e-160 0 / 0 1e-160", "9.99988867182683E-321", "a double denormal"},
};

struct InverseCase {
  const char* rows;
  const char* shown;  // the result grid; nullptr: no inverse, the grid all zeros
};

inline constexpr InverseCase kInverseCases[] = {
    {"4 7 / 2 6", "0.6 -0.7 / -0.2 0.4"},
    {"1 2 0 / 0 1 0 / 0 0 1", "1 -2 0 / 0 1 0 / 0 0 1"},
    {"1 2 3 / 0 1 4 / 5 6 0", "-24 18 5 / 20 -15 -4 / -5 4 1"},
    {"3 0 0 / 0 3 0 / 0 0 3",
     "0.333333333333333 0 0 / 0 0.333333333333333 0 / 0 0 0.333333333333333"},
    {"1 1 1 1 / 1 2 3 4 / 1 3 6 10 / 1 4 10 20",
     "4 -6 4 -1 / -6 14 -11 3 / 4 -11 10 -3 / -1 3 -3 1"},
    {"4 0 0 0 / 0 0 2 0 / 0 1 2 0 / 1 0 0 1", "0.25 0 0 0 / 0 -1 1 0 / 0 0.5 0 0 / -0.25 0 0 1"},
    {"2 0 0 0 / 0 4 0 0 / 0 0 5 0 / 0 0 0 8",
     "0.5 0 0 0 / 0 0.25 0 0 / 0 0 0.2 0 / 0 0 0 0.125"},
    {"134217729 134217730 / 134217728 134217729",
     "134217729 -134217730 / -134217728 134217729"},
    {"1e-160 0 / 0 1e-160", "1.00001113294126E160 0 / 0 1.00001113294126E160"},
    {"0.1 0.2 0.3 / 0.4 0.5 0.6 / 0.7 0.8 0.9",
     "-7.19872939461836E15 1.43974587892367E16 -7.19872939461836E15 / "
     "1.43974587892367E16 -2.87949175784734E16 1.43974587892367E16 / "
     "-7.19872939461835E15 1.43974587892367E16 -7.19872939461836E15"},
    {"0.4 0.6 0.1 / 0.9 3 0.5 / 1.1 3 0.5",
     "0 -4.99816961561928 4.99816961561928 / "
     "-1.800780385475E16 -1.6207023469275E16 1.9808584240225E16 / "
     "1.080468231285E17 9.72421408156501E16 -1.1885150544135E17"},
    {"1 2 3 / 4 5 6 / 7 8 9", nullptr},
    {"1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 16", nullptr},
    {"1 2 / 2 4", nullptr},
    {"8589934593 8589934594 / 8589934592 8589934593", nullptr},
    {"-1 0 / 0 0", nullptr},
    {"1e-200 0 / 0 1e-200", nullptr},
};

}  // namespace tablor::test

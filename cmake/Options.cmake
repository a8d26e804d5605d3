# Every option and cache variable of the project, in one place. Included by
# the root CMakeLists.txt before any target exists.

# What is built.
option(TABLOR_WINDOW "Build the Qt window and the executable" ON)
option(TABLOR_BENCH "Build the benchmarks (never part of ctest)" OFF)
option(TABLOR_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
# Cross builds have no GoogleTest for their processor: it is built then from
# the sources Debian's libgtest-dev ships.
option(TABLOR_GTEST_FROM_SOURCE "Build GoogleTest from /usr/src/googletest" OFF)
# A Debian package build leaves the copyright file and the changelog to
# debhelper (debian/copyright, dh_installchangelogs).
option(TABLOR_INSTALL_DOCS "Install the copyright file and the changelog" ON)

# How every target is compiled: the sanitizers named here (as for
# -fsanitize=) go into every object and link, on top of the preset's flags.
set(TABLOR_SANITIZE "" CACHE STRING
    "Sanitizers for every target, as for -fsanitize= (empty: none)")

# The tests.
set(TABLOR_MONKEY_EVENTS 50000 CACHE STRING
    "Random user events per monkey run (fewer where the tests run emulated)")
set(TABLOR_TEST_TIME_FACTOR 1 CACHE STRING
    "How many times the window tests' time limits are stretched: more where they run emulated beside other work")

# The program's identity: the maker's details shown on the status bar and the
# help page, and the id of its desktop entry, icon and AppStream component.
set(TABLOR_WEB_ADDRESS "https://example.org/tablor" CACHE STRING
    "Web address shown on the status bar")
set(TABLOR_CONTACT_EMAIL "tablor@example.org" CACHE STRING
    "Contact e-mail shown on the help page")
set(TABLOR_APP_ID "org.example.Tablor" CACHE STRING
    "Reverse-DNS id of the desktop entry, the icon and the AppStream component")

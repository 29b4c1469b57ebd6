find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
# Only its header: the sound thread loads it.
pkg_check_modules(Mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Lz4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Expat REQUIRED IMPORTED_TARGET expat)
pkg_check_modules(RapidJSON REQUIRED IMPORTED_TARGET RapidJSON)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
# Inline string concatenation spares the host the set-up of method handles at every start.
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -encoding UTF-8 -Xlint:all,-path -Werror -XDstringConcat=inline)

# Only the headers are needed, and they have to be those of this JDK.
file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
cmake_path(SET JAVA_HOME NORMALIZE "${javac}/../..")
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)

# Cross build for 32-bit ARM (armhf) on a Debian host with the armhf libraries installed side by
# side (multiarch): headers under /usr/include, libraries under /usr/lib/arm-linux-gnueabihf.
# Programs that the build or ctest runs (encrypt-data, the test discovery, the tests themselves)
# run through qemu-arm; Qt's code generators (moc, rcc) are the host's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(DT_TRIPLE arm-linux-gnueabihf)

set(CMAKE_C_COMPILER ${DT_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${DT_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${DT_TRIPLE})
# On ARM, g++ notes at every function taking certain structs by value that their passing changed
# in GCC 7.1. Everything here is built by one compiler, so the note concerns no code of ours.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

# The multiarch layout has no separate sysroot: the root is /, and the architecture's own folders
# are told apart by CMAKE_LIBRARY_ARCHITECTURE. Libraries and packages come from the target,
# programs (python3, the compilers' helpers) from the host.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the armhf .pc files and the architecture-independent ones.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${DT_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})

# The target Qt finds its tools in the host's Qt.
set(QT_HOST_PATH /usr CACHE PATH "Host Qt prefix")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt CMake packages")

# Without -L, qemu-arm takes the loader and libraries from the multiarch folders, the same build
# of the C library that the armhf Qt was linked against; the cross compiler's own copy under
# /usr/arm-linux-gnueabihf is another build, and Qt's networking crashes on it.
find_program(DT_QEMU_ARM NAMES qemu-arm qemu-arm-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${DT_QEMU_ARM})

# Builds the Debian package into SCRATCH, unpacks it there as a system would install it, and
# plays every level with the unpacked program on the unpacked levels.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DSCRATCH=... -DVERSION=... -P unpacked_package.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status "${status}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(fail message)
  message(FATAL_ERROR "${message}\nstdout: ${out}\nstderr: ${err}")
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/root)

run(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${SCRATCH})
if(NOT status EQUAL 0)
  fail("cpack failed")
endif()
file(GLOB debs ${SCRATCH}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  fail("expected one .deb in ${SCRATCH}, found: ${debs}")
endif()

# What the package declares: its version and the packages it cannot run without.
run(dpkg-deb -f ${debs} Version Depends)
if(NOT status EQUAL 0)
  fail("dpkg-deb cannot read ${debs}")
endif()
string(FIND "${out}" "Version: ${VERSION}\n" at)
if(at EQUAL -1)
  fail("the package does not carry version ${VERSION}")
endif()
foreach(needed libsdl2-2.0 libsdl2-image libsdl2-ttf libsdl2-mixer libbullet libsqlite3 libcurl
        fonts-dejavu-core)
  string(FIND "${out}" "${needed}" at)
  if(at EQUAL -1)
    fail("the package does not depend on ${needed}")
  endif()
endforeach()

run(dpkg -x ${debs} ${SCRATCH}/root)
if(NOT status EQUAL 0)
  fail("dpkg -x failed")
endif()
set(root ${SCRATCH}/root/usr)
set(game ${root}/bin/toytrails)
set(levels ${root}/share/toytrails/levels)
foreach(file ${game} ${levels}/normal.json ${levels}/second.json
        ${root}/share/applications/toytrails.desktop ${root}/share/icons/hicolor/256x256/apps/toytrails.png)
  if(NOT EXISTS ${file})
    fail("the package does not install ${file}")
  endif()
endforeach()

# The icon is a PNG 256 pixels square: its signature, then its header's width and height.
file(READ ${root}/share/icons/hicolor/256x256/apps/toytrails.png head LIMIT 24 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a0000000d494844520000010000000100")
  fail("the icon is no 256-pixel square PNG: ${head}")
endif()

file(STRINGS ${root}/share/applications/toytrails.desktop entry)
foreach(line "Exec=toytrails" "Icon=toytrails" "Type=Application")
  list(FIND entry "${line}" at)
  if(at EQUAL -1)
    fail("the desktop entry lacks ${line}")
  endif()
endforeach()

run(${game} --version)
if(NOT (status EQUAL 0 AND out STREQUAL "toytrails ${VERSION}\n"))
  fail("--version is not ${VERSION}")
endif()

run(${game} validate-levels --workers 4)
if(NOT status EQUAL 0)
  fail("the unpacked game does not win its unpacked levels")
endif()

# It played the unpacked levels, not the source tree's: spoilt, they stop it, naming the
# file; --data still points it elsewhere.
file(WRITE ${levels}/second.json "{}")
run(${game} validate-levels --workers 4)
string(FIND "${out}${err}" "${levels}/second.json" at)
if(status EQUAL 0 OR at EQUAL -1)
  fail("the unpacked game did not read ${levels}")
endif()
run(${game} validate-levels --workers 4 --data ${SOURCE_DIR}/data/levels)
if(NOT status EQUAL 0)
  fail("--data does not override the installed levels")
endif()

# Run by ctest (cmake -DSRC=<source dir> -P header_stack_check.cmake): the headers form one
# stack, each folder's headers including only folders before it in this order, so that a
# folder can be read, built and tested on top of the ones below it:
#   engine -> core -> text -> services -> cloud -> play -> weapons -> player -> enemies ->
#   bosses -> title -> hangar -> content -> app
# Where two classes must know each other against the order, the header names the other by
# a forward declaration and only the .cpp includes it. Those includes are allowed for now;
# they are listed, with their count, so that the number stays in sight.
cmake_minimum_required(VERSION 3.25)

if(NOT SRC)
  message(FATAL_ERROR "header_stack_check.cmake: pass -DSRC=<source dir>")
endif()

set(stack engine core text services cloud play weapons player enemies bosses title hangar content app)

set(faults)
set(later)
set(scanned 0)
foreach(folder IN LISTS stack)
  list(FIND stack ${folder} own)
  file(GLOB_RECURSE files ${SRC}/${folder}/*.h ${SRC}/${folder}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    math(EXPR scanned "${scanned} + 1")
    file(RELATIVE_PATH rel ${SRC} ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" path "${line}")
      string(REGEX REPLACE "/.*" "" into "${path}")
      list(FIND stack "${into}" at)
      if(at GREATER own)
        if(rel MATCHES "\\.h$")
          list(APPEND faults "${rel} includes ${path}: ${into}/ comes after ${folder}/ in the stack: name \
the class by a forward declaration in the header, and include it in the .cpp")
        else()
          list(APPEND later "${rel} -> ${path}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(scanned EQUAL 0)
  message(FATAL_ERROR "header_stack_check.cmake: no sources under ${SRC}")
endif()
list(LENGTH later count)
message(STATUS "header_stack_check.cmake: ${count} includes from a .cpp into a folder later in the stack:")
foreach(l IN LISTS later)
  message(STATUS "  ${l}")
endforeach()
if(faults)
  foreach(f IN LISTS faults)
    message(SEND_ERROR "${f}")
  endforeach()
  message(FATAL_ERROR "header_stack_check.cmake: headers out of the stack (see above)")
endif()
message(STATUS "header_stack_check.cmake: ${scanned} files, every header within the stack")

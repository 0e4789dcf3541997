# Run by ctest (cmake -DSRC=<source dir> -P source_check.cmake): keeps two patterns out of
# the source tree.
#  - `if constexpr (requires ...)` around a call lets a missing or renamed method vanish
#    without a word; the engine's one use asks for a class constant, not a call.
#  - A routine or delayed call by a text name in the game's code is a name the compiler
#    cannot check: use the member pointer (`callLater(&Enemy::Fire, 2)`). Text names stay
#    only for the uses listed below, each a class or routine that is not written yet.
cmake_minimum_required(VERSION 3.25)

if(NOT SRC)
  message(FATAL_ERROR "source_check.cmake: pass -DSRC=<source dir>")
endif()

set(game_folders core play player weapons enemies bosses title hangar services cloud text content app)
set(all_folders engine tests bench ${game_folders})

# "file|text" pairs: a line of that file holding that text may call by name.
set(by_name_allowed)
# The one `if constexpr (requires` that guards no call.
set(requires_allowed "engine/Object.h|requires { T::executionOrder<semicolon> }")

function(sources out)
  set(files)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found ${SRC}/${folder}/*.cpp ${SRC}/${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Appends to `faults` every matching line of the files that no allowed pair covers.
function(check regex allowed what files)
  set(found_faults ${faults})
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel ${SRC} ${file})
    # One list item a line: the characters that CMake lists treat specially are masked.
    file(READ ${file} text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    list(FILTER lines INCLUDE REGEX "${regex}")
    foreach(line IN LISTS lines)
      set(ok FALSE)
      foreach(pair IN LISTS allowed)
        string(FIND "${pair}" "|" bar)
        string(SUBSTRING "${pair}" 0 ${bar} allowed_file)
        math(EXPR from "${bar} + 1")
        string(SUBSTRING "${pair}" ${from} -1 allowed_text)
        string(FIND "${line}" "${allowed_text}" at)
        if(rel STREQUAL allowed_file AND NOT at EQUAL -1)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        string(STRIP "${line}" line)
        list(APPEND found_faults "${rel}: ${what}:\n    ${line}")
      endif()
    endforeach()
  endforeach()
  set(faults ${found_faults} PARENT_SCOPE)
endfunction()

set(faults)
sources(all_files ${all_folders})
check("if constexpr \\(requires" "${requires_allowed}"
      "a call behind if constexpr (requires): call it, or go by name through the method table" "${all_files}")
sources(game_files ${game_folders})
check("(startRoutine|stopRoutine|callLater|cancelCall|isCallPending|callMethod)\\(\""
      "${by_name_allowed}" "a routine or call by text name: use the member pointer (&Class::Method)" "${game_files}")

list(LENGTH all_files scanned)
if(scanned EQUAL 0)
  message(FATAL_ERROR "source_check.cmake: no sources under ${SRC}")
endif()
if(faults)
  foreach(f IN LISTS faults)
    string(REPLACE "<semicolon>" ";" f "${f}")
    string(REPLACE "<open>" "[" f "${f}")
    string(REPLACE "<close>" "]" f "${f}")
    message(SEND_ERROR "${f}")
  endforeach()
  message(FATAL_ERROR "source_check.cmake: patterns that must not come back (see above)")
endif()
message(STATUS "source_check.cmake: ${scanned} files clean")

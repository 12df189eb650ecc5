# AUTOMOC's moc runs through cmake/moccache.py, which keeps their output beside the compiler
# cache (in its folder, under vtl-moc/): in a build whose compiles all hit, moc was the larger
# part of the time left. Used only with ccache, whose folder it shares.
function(vtl_moc_cache_setup)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND)
    return()
  endif()
  # The interpreter itself, not a version manager's shim in front of it: the wrapper runs once
  # per moc run, and a shim can cost more than the run it saves.
  execute_process(COMMAND "${Python3_EXECUTABLE}" -c "import sys; print(sys.executable)"
    OUTPUT_VARIABLE _python OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0 OR NOT EXISTS "${_python}")
    set(_python "${Python3_EXECUTABLE}")
  endif()
  execute_process(COMMAND "${CCACHE_PROGRAM}" -k cache_dir
    OUTPUT_VARIABLE _cache_dir OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0 OR NOT _cache_dir)
    return()
  endif()
  get_target_property(_moc Qt6::moc LOCATION)
  set(_wrapper "${CMAKE_BINARY_DIR}/tools/moc")
  file(CONFIGURE OUTPUT "${_wrapper}" @ONLY CONTENT "#!/bin/sh
exec \"${_python}\" -S \"${PROJECT_SOURCE_DIR}/cmake/moccache.py\" \"${_moc}\" \"${PROJECT_SOURCE_DIR}\" \"${_cache_dir}/vtl-moc\" \"$@\"
")
  file(CHMOD "${_wrapper}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(VTL_MOC_WRAPPER "${_wrapper}" PARENT_SCOPE)
endfunction()

# Every AUTOMOC target under the folder, subfolders included, runs moc through the wrapper.
function(vtl_moc_cache_apply dir)
  if(NOT VTL_MOC_WRAPPER)
    return()
  endif()
  get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_target ${_targets})
    get_target_property(_automoc ${_target} AUTOMOC)
    if(_automoc)
      set_target_properties(${_target} PROPERTIES AUTOMOC_EXECUTABLE "${VTL_MOC_WRAPPER}")
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(_subdir ${_subdirs})
    vtl_moc_cache_apply("${_subdir}")
  endforeach()
endfunction()

# Run by cpack on the staged files, before it packs them. The directories an install makes
# on the way to a file take the umask of the one packing; a package's are 755 whatever
# that umask is, so that it installs alike and comes out the same bytes.
if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}")
  message(FATAL_ERROR "cpack gave no staging directory (CPACK_TEMPORARY_DIRECTORY)")
endif()
file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# cmake -DDATA_DIR=<data> -DDATABASE=<built QUILRY.MDB> -DINSTALL_DIR=<folder>
#       [-DBUILT_FILES=<programs, pictures and sound the build made in the folder> -DPROGRAM_FILES_LIST=<file>]
#       -P AssembleInstallFolder.cmake
#
# Brings an installation folder up to date: program files (templates, help, pictures) are replaced; the files
# that belong to the user are only added where the folder has none, under any spelling of the name. When
# PROGRAM_FILES_LIST is given, the names of the program files (the built ones and the delivered ones but the
# user's) go to it, one a line: what a copy of the installation takes besides the user's files.
cmake_minimum_required(VERSION 3.25)
set(user_files quilry.mdb quilry.ini scrsizes.ini notes.txt pages.ini pagesa.ini)

function(folder_has_file_named folder name result)
  file(GLOB present RELATIVE ${folder} ${folder}/*)
  set(found FALSE)
  foreach(entry IN LISTS present)
    string(TOLOWER "${entry}" lower)
    if(lower STREQUAL name)
      set(found TRUE)
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

function(deliver source)
  get_filename_component(name ${source} NAME)
  string(TOLOWER "${name}" lower)
  if(lower IN_LIST user_files)
    folder_has_file_named(${INSTALL_DIR} ${lower} present)
    if(NOT present)
      file(COPY ${source} DESTINATION ${INSTALL_DIR})
    endif()
  else()
    file(COPY_FILE ${source} ${INSTALL_DIR}/${name} ONLY_IF_DIFFERENT)
  endif()
endfunction()

file(MAKE_DIRECTORY ${INSTALL_DIR})
file(GLOB delivered LIST_DIRECTORIES false ${DATA_DIR}/*)
foreach(source IN LISTS delivered)
  deliver(${source})
endforeach()
deliver(${DATABASE})

if(DEFINED PROGRAM_FILES_LIST)
  set(program_files "")
  foreach(file IN LISTS BUILT_FILES delivered)
    get_filename_component(name ${file} NAME)
    string(TOLOWER "${name}" lower)
    if(NOT lower IN_LIST user_files)
      string(APPEND program_files "${name}\n")
    endif()
  endforeach()
  file(WRITE "${PROGRAM_FILES_LIST}" "${program_files}")
endif()

# A new installation starts with the default settings, so the first start asks only for the troop. The lines are
# those the program itself writes; ProgramPath is this folder.
folder_has_file_named(${INSTALL_DIR} quilry.ini settings_present)
if(NOT settings_present)
  set(settings "[Configuration]\r\nProgramPath=${INSTALL_DIR}\r\nCurTroop=NONE\r\nSpareField=Race\r\n")
  string(APPEND settings "InactivePrint=No\r\nAlarm=True\r\nReportHeight= 500 \r\nReportWidth= 700 \r\n")
  string(APPEND settings "ReportTop= 50 \r\nReportLeft= 50 \r\nSaveWindowSize=True\r\nReqAllAsk=False\r\n")
  string(APPEND settings "MainMenuPicture=\r\n")
  file(WRITE ${INSTALL_DIR}/quilry.ini "${settings}")
endif()

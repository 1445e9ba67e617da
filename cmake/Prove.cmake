# SPDX-License-Identifier: MIT
#
# aggiungi_prova(NOME <test> SORGENTI <file>... [LIBRERIE <target>...]
#                [INTERFACCIA] [SOLO_ITALIANO])
#
# Builds a QtTest program, named after its first source without the extension,
# linked with Qt6::Test and LIBRERIE, with tests/aiuti on its include path,
# and registers it with CTest as NOME under LC_ALL=C plus a twin NOME_it under
# LC_ALL=it_IT.UTF-8 (which writes "2,5": the numbers must not notice). SOLO_ITALIANO registers only the Italian run, named
# NOME; INTERFACCIA runs it on the offscreen platform. The Italian runs require
# the locale_italiano fixture, which tests/CMakeLists.txt sets up.
# Example: aggiungi_prova(NOME ui_griglia SORGENTI tst_griglia.cpp
#                         LIBRERIE ui_test_aiuti INTERFACCIA SOLO_ITALIANO)
function(aggiungi_prova)
  cmake_parse_arguments(PARSE_ARGV 0 prova "INTERFACCIA;SOLO_ITALIANO" "NOME" "SORGENTI;LIBRERIE")
  if(NOT prova_NOME OR NOT prova_SORGENTI)
    message(FATAL_ERROR "aggiungi_prova: NOME and SORGENTI are required")
  endif()
  list(GET prova_SORGENTI 0 primo)
  get_filename_component(programma ${primo} NAME_WE)
  add_executable(${programma} ${prova_SORGENTI})
  target_link_libraries(${programma} PRIVATE ${prova_LIBRERIE} Qt6::Test)
  # What every test shares (the locale in force, the simulated user).
  target_include_directories(${programma} PRIVATE ${PROJECT_SOURCE_DIR}/tests/aiuti)
  # The window tests are the ones on Qt Widgets.
  if(prova_INTERFACCIA)
    intestazioni_precompilate(${programma} qt)
  else()
    intestazioni_precompilate(${programma} prove)
  endif()

  set(ambiente "")
  if(prova_INTERFACCIA)
    set(ambiente "QT_QPA_PLATFORM=offscreen;")
  endif()
  if(prova_SOLO_ITALIANO)
    set(italiano ${prova_NOME})
  else()
    set(italiano ${prova_NOME}_it)
    add_test(NAME ${prova_NOME} COMMAND ${programma})
    set_tests_properties(${prova_NOME} PROPERTIES ENVIRONMENT "${ambiente}LC_ALL=C")
  endif()
  add_test(NAME ${italiano} COMMAND ${programma})
  set_tests_properties(${italiano} PROPERTIES ENVIRONMENT "${ambiente}LC_ALL=it_IT.UTF-8"
                       FIXTURES_REQUIRED locale_italiano)
endfunction()

# Finds the programs that make Brightwick's sounds: espeak-ng (speech) and sox
# (trimming, loudness, tempo). Sets BW_ESPEAK_NG and BW_SOX, or stops the
# configure with the Debian package to install.
function(bw_find_sound_tools)
  find_program(BW_ESPEAK_NG NAMES espeak-ng
    DOC "espeak-ng, which speaks Brightwick's prompts")
  if(NOT BW_ESPEAK_NG)
    message(FATAL_ERROR
      "espeak-ng was not found; it makes the program's spoken prompts. "
      "Install the Debian package espeak-ng (apt-get install espeak-ng, or run scripts/deps.sh).")
  endif()
  find_program(BW_SOX NAMES sox
    DOC "sox, which trims and evens out Brightwick's sounds")
  if(NOT BW_SOX)
    message(FATAL_ERROR
      "sox was not found; it trims and evens out the program's sounds. "
      "Install the Debian package sox (apt-get install sox, or run scripts/deps.sh).")
  endif()
endfunction()

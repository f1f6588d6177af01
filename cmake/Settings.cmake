# Build settings. The defaults are for development only: a release build passes its own
# values, which end up in a generated header and are never printed by the build.
set(DREAMTRAIL_KEY "DreamTrailDev16K" CACHE STRING "AES-128 key text of saves, server bodies and the drop table (16 bytes)")
set(DREAMTRAIL_ARCHIVE_PASSWORD "DreamTrailCloud18c" CACHE STRING "Password of the cloud-save archive")
set(DREAMTRAIL_SERVER_URL "" CACHE STRING "Base address of the game server; empty starts the built-in stand-in")
set(DREAMTRAIL_FILE_SERVER_URL "" CACHE STRING "Base address of the file server; empty starts the built-in stand-in")
set(DREAMTRAIL_PRIVACY_URL "" CACHE STRING "Address of the privacy page; empty shows the built-in statement")
set(DREAMTRAIL_AD_APP_ID "" CACHE STRING "Advertising application id")
set(DREAMTRAIL_AD_APP_KEY "" CACHE STRING "Advertising application key")
set(DREAMTRAIL_AD_PLACEMENT_ID "" CACHE STRING "Advertising placement id of the rewarded video")
set(DREAMTRAIL_DEVELOPER_ID "" CACHE STRING "Account id that may use developer commands (unset by default)")

string(LENGTH "${DREAMTRAIL_KEY}" _dt_key_length)
if(NOT _dt_key_length EQUAL 16)
    message(FATAL_ERROR "DREAMTRAIL_KEY must be exactly 16 bytes long")
endif()
string(LENGTH "${DREAMTRAIL_ARCHIVE_PASSWORD}" _dt_password_length)
if(_dt_password_length EQUAL 0)
    message(FATAL_ERROR "DREAMTRAIL_ARCHIVE_PASSWORD must not be empty")
endif()

# The values as C++ string literals: a backslash, a quote or a line break in a setting stays
# the character it is instead of breaking or changing the generated header.
foreach(_dt_setting KEY ARCHIVE_PASSWORD SERVER_URL FILE_SERVER_URL PRIVACY_URL AD_APP_ID AD_APP_KEY
        AD_PLACEMENT_ID DEVELOPER_ID)
    string(REPLACE "\\" "\\\\" _dt_literal "${DREAMTRAIL_${_dt_setting}}")
    string(REPLACE "\"" "\\\"" _dt_literal "${_dt_literal}")
    string(REPLACE "\n" "\\n" _dt_literal "${_dt_literal}")
    set(DT_LITERAL_${_dt_setting} "${_dt_literal}")
endforeach()

# The values above as constants, for records/ (the key) and app/ (everything else).
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/build/BuildSettings.h @ONLY)
add_library(dt_settings INTERFACE)
target_include_directories(dt_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)

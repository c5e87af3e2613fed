# settings.json with 100,000 nested objects under input.bindings.
string(REPEAT "{\"a\":" 100000 open)
string(REPEAT "}" 100000 close)
file(WRITE ${HOME_DIR}/config/spawnfield/settings.json
  "{\"input\": {\"bindings\": {\"Jump\": ${open}1${close}}}}")

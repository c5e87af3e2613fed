# settings.json asking for a window 0 pixels wide and -3 high.
file(WRITE ${HOME_DIR}/config/spawnfield/settings.json
  "{\"window\": {\"width\": 0, \"height\": -3}}")

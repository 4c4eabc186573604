-- The records database the program ships: the build makes an empty file from this.
-- Every reading is an integer in a fixed base unit; see HistoryRecord for the units.

-- One row per console whose history has been downloaded. IP holds the console's id
-- (its MAC-address text); FILE_NAME is the number of the history file reached last.
CREATE TABLE Devices (
    IP           TEXT NOT NULL,
    FILE_NAME    INTEGER NOT NULL DEFAULT 0,
    RECORD_COUNT INTEGER NOT NULL DEFAULT 0,
    DEVNAME      TEXT
);
CREATE UNIQUE INDEX Devices_IP ON Devices (IP);

-- One row per downloaded history record. No unique key: a console's clock repeats an
-- hour when daylight saving ends, and both records of that hour are kept.
CREATE TABLE Records (
    IP         TEXT NOT NULL,
    TIME       TEXT NOT NULL,
    IN_TEMP    INTEGER,
    IN_HUMI    INTEGER,
    OUT_TEMP   INTEGER,
    OUT_HUMI   INTEGER,
    WIND_SPEED INTEGER,
    GUST_SPEED INTEGER,
    DEW_POINT  INTEGER,
    WIND_CHILL INTEGER,
    WIND_DIR   INTEGER,
    ABS_BARO   INTEGER,
    REL_BARO   INTEGER,
    RAIN_RATE  INTEGER,
    DAY_RAIN   INTEGER,
    WEEK_RAIN  INTEGER,
    MONTH_RAIN INTEGER,
    YEAR_RAIN  INTEGER,
    SOLAR      INTEGER,
    HEAT_INDEX INTEGER,
    UVI        INTEGER
);
CREATE INDEX Records_IP_TIME ON Records (IP, TIME);

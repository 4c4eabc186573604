// Replaced by the application classes.

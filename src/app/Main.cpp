// The main window; arrives with the application shell.

// Keeps the app library non-empty before its windows exist.

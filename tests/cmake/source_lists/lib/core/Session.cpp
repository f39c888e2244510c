int SessionValue() { return 1; }

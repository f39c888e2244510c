int WindowValue() { return 2; }

# files of src/saves

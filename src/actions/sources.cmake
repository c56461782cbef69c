# files of src/actions

// A model header that reaches into the platform layer (a breach the check must name).
  #  include <platform/Form.h>

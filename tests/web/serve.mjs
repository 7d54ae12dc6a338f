// The web test serves the build with the page's own server.
export { serve } from '../../web/serve.mjs';

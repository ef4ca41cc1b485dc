
REM You have directed Framewise to create a batch file (zero.bat) that will
REM update an include file (z.inc) that you have referenced in your POV 
REM file (z.pov).	The resolution you have chosen is 640 by 480.
REM Parameters +a0.30 +q9 +v  +x have been set.



REM   You have directed Framewise to render 0 frames, starting at frame 1.
REM   1 variable(s) will be referenced:


REM    Variable	 Start	 Start	 End	 End	 Mid	 Mid	 Step
REM    Name     Frame	 Value	Frame	Value	Frame   Value    Value

REM	X	  1	  0.00	 0	 4.00	 0	 0.00	 -4.00
